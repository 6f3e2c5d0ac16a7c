// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// writeDeclaration: the whole file text in both syntaxes and both layouts,
// the plane order and formats, the translation, and the optional blocks.
#include "output/declaration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/cone_request.h"
#include "report/statistics.h"
#include "support/captured_text.h"

namespace {

// Runs writeDeclaration on a stream and returns what it wrote. The geometry is passed in, not
// computed from the request, so a test can pair any end heights with the same radii. The width
// matters to the statistics test, which passes 3; the others keep 2.
std::string declarationText(const ConeRequest& request, const ConeGeometry& geometry,
                            int statWidth = 2) {
  return capturedText([&](std::FILE* out) {
    writeDeclaration(out, request.style, request.shape, request.wish, geometry, statWidth);
  });
}

// The shape of /R3 /R4 /A2 /B1: the second end is the higher.
ConeGeometry lowFirstEnd() {
  // The heights follow from B sqrt(r^2 / A^2 - 1): radius 3 gives sqrt(9/4 - 1) = sqrt(1.25), and
  // radius 4 gives sqrt(3). The angles and the foci distance appear in none of the texts spelled
  // out below.
  ConeGeometry geometry;
  geometry.endHeight1 = std::sqrt(1.25);
  geometry.endHeight2 = std::sqrt(3.0);
  geometry.coneLength = std::fabs(geometry.endHeight1 - geometry.endHeight2);
  geometry.boundRadius = 4.024208513912785;
  geometry.inverseASquared = 0.25;
  geometry.inverseBSquared = 1;
  geometry.tangentAngle1 = 60;
  geometry.tangentAngle2 = 55.5;
  geometry.asymptoteAngle = 26.5;
  geometry.fociDistance = 2.25;
  return geometry;
}

// The shape of /R4 /R3 /A2 /B1: the first end is the higher.
ConeGeometry highFirstEnd() {
  // Swapping the heights is enough here, because coneLength is an absolute difference and stays
  // valid.
  ConeGeometry geometry = lowFirstEnd();
  std::swap(geometry.endHeight1, geometry.endHeight2);
  return geometry;
}

// Statistics are off so that the expected texts hold the object alone; the bounds stay on until a
// test sets noBounds.
ConeRequest noStatsRequest(bool betaSyntax, bool useClippedBy) {
  ConeRequest request;
  request.shape.radius1 = 3;
  request.shape.radius2 = 4;
  request.shape.aValue = 2;
  request.style.betaSyntax = betaSyntax;
  request.style.useClippedBy = useClippedBy;
  request.style.noStats = true;
  return request;
}

// The higher end's plane comes first and cuts from above; the lower one is inverted and cuts from
// below. The translation then brings the lower end to height 0, so the sphere's centre lies at
// half the length: (1.732050807568877 - 1.118033988749895) / 2 = 0.307008409409491.
TEST(DeclarationTest, BraceSyntaxIntersectionLayout) {
  EXPECT_EQ(declarationText(noStatsRequest(false, false), lowFirstEnd()),
            "#declare hypercone =\n"
            "   object {\n"
            "      intersection {\n"
            "         quadric {\n"
            "            <0.25 -1.0 0.25>\n"
            "            <0.00  0.0 0.00>\n"
            "            <0.00  0.0 0.00>\n"
            "            -1.0\n"
            "         }\n"
            "         plane { <0.0 1.0 0.0> 1.732050807568877 }\n"
            "         plane { <0.0 1.0 0.0> 1.118033988749895 inverse }\n"
            "      }\n"
            "      translate <0.0 -1.118033988749895 0.0>\n"
            "      bounded_by {\n"
            "         sphere {\n"
            "            <0 0.307008409409491 0> 4.024208513912785\n"
            "         }\n"
            "      }\n"
            "   }\n");
}

// The quadric and its rows stand one level further out than in the intersection layout, but the
// -1.0 keeps its column. The two spaces before the first plane's height go with the first end
// being the higher, and are part of the exact format.
TEST(DeclarationTest, EndKeywordSyntaxClippedLayout) {
  EXPECT_EQ(declarationText(noStatsRequest(true, true), highFirstEnd()),
            "#declare hypercone =\n"
            "   object\n"
            "      quadric\n"
            "         <0.25 -1.0 0.25>\n"
            "         <0.00  0.0 0.00>\n"
            "         <0.00  0.0 0.00>\n"
            "            -1.0\n"
            "      end_quadric\n"
            "      clipped_by\n"
            "         plane <0.0 1.0 0.0>  1.732050807568877 end_plane\n"
            "         plane <0.0 1.0 0.0> 1.118033988749895 inverse end_plane\n"
            "      end_clip\n"
            "      translate <0.0 -1.118033988749895 0.0>\n"
            "      bounded_by\n"
            "         sphere\n"
            "            <0 0.307008409409491 0> 4.024208513912785\n"
            "         end_sphere\n"
            "      end_bound\n"
            "   end_object\n");
}

TEST(DeclarationTest, BraceSyntaxClippedLayoutWithTheFirstEndHigher) {
  EXPECT_EQ(declarationText(noStatsRequest(false, true), highFirstEnd()),
            "#declare hypercone =\n"
            "   object {\n"
            "      quadric {\n"
            "         <0.25 -1.0 0.25>\n"
            "         <0.00  0.0 0.00>\n"
            "         <0.00  0.0 0.00>\n"
            "            -1.0\n"
            "      }\n"
            "      clipped_by {\n"
            "         plane { <0.0 1.0 0.0>  1.732050807568877 }\n"
            "         plane { <0.0 1.0 0.0> 1.118033988749895 inverse }\n"
            "      }\n"
            "      translate <0.0 -1.118033988749895 0.0>\n"
            "      bounded_by {\n"
            "         sphere {\n"
            "            <0 0.307008409409491 0> 4.024208513912785\n"
            "         }\n"
            "      }\n"
            "   }\n");
}

// With the second end higher, a single space precedes the first plane's height, as in the brace
// form of this layout.
TEST(DeclarationTest, EndKeywordSyntaxIntersectionLayoutWithTheSecondEndHigher) {
  EXPECT_EQ(declarationText(noStatsRequest(true, false), lowFirstEnd()),
            "#declare hypercone =\n"
            "   object\n"
            "      intersection\n"
            "         quadric\n"
            "            <0.25 -1.0 0.25>\n"
            "            <0.00  0.0 0.00>\n"
            "            <0.00  0.0 0.00>\n"
            "            -1.0\n"
            "         end_quadric\n"
            "         plane <0.0 1.0 0.0> 1.732050807568877 end_plane\n"
            "         plane <0.0 1.0 0.0> 1.118033988749895 inverse end_plane\n"
            "      end_intersection\n"
            "      translate <0.0 -1.118033988749895 0.0>\n"
            "      bounded_by\n"
            "         sphere\n"
            "            <0 0.307008409409491 0> 4.024208513912785\n"
            "         end_sphere\n"
            "      end_bound\n"
            "   end_object\n");
}

// The translation is minus the lower height, so a lower end at -1.118 is written as a positive
// shift. For two negative heights the higher is the one nearer zero: -1.118 takes the first plane
// and -1.732 the inverted one.
TEST(DeclarationTest, NegativeHeightsMoveTheObjectUp) {
  struct {
    const char* name;
    double endHeight1;
    double endHeight2;
    const char* planesAndTranslation;
  } cases[] = {
      {"/R-3 /R4", -std::sqrt(1.25), std::sqrt(3.0),
       "         plane { <0.0 1.0 0.0> 1.732050807568877 }\n"
       "         plane { <0.0 1.0 0.0> -1.118033988749895 inverse }\n"
       "      }\n"
       "      translate <0.0 1.118033988749895 0.0>\n"},
      {"/R-4 /R-3", -std::sqrt(3.0), -std::sqrt(1.25),
       "         plane { <0.0 1.0 0.0> -1.118033988749895 }\n"
       "         plane { <0.0 1.0 0.0> -1.732050807568877 inverse }\n"
       "      }\n"
       "      translate <0.0 1.732050807568877 0.0>\n"},
      {"/R-3 /R-4", -std::sqrt(1.25), -std::sqrt(3.0),
       "         plane { <0.0 1.0 0.0>  -1.118033988749895 }\n"
       "         plane { <0.0 1.0 0.0> -1.732050807568877 inverse }\n"
       "      }\n"
       "      translate <0.0 1.732050807568877 0.0>\n"},
  };
  for (const auto& c : cases) {
    ConeRequest request = noStatsRequest(false, false);
    // Without the bounds the translation is the last thing before the object closes, so the end of
    // the text can be compared.
    request.style.noBounds = true;
    ConeGeometry geometry = lowFirstEnd();
    // The radii stay 3 and 4 in every row; only the heights given here decide the planes and the
    // shift.
    geometry.endHeight1 = c.endHeight1;
    geometry.endHeight2 = c.endHeight2;
    const std::string text = declarationText(request, geometry);
    const std::string tail = std::string(c.planesAndTranslation) + "   }\n";
    // A text shorter than the tail would make the unsigned subtraction below wrap, so the test has
    // to stop here.
    ASSERT_GE(text.size(), tail.size()) << c.name;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.name;
  }
}

// With nothing between the ends, both planes and the translation are left out, but the surrounding
// block is still opened and closed in each syntax and layout.
TEST(DeclarationTest, EqualEndHeightsStillOpenAndCloseTheCut) {
  ConeGeometry geometry = lowFirstEnd();
  geometry.endHeight2 = geometry.endHeight1;
  // The length is reset too, so that it agrees with the two equal heights.
  geometry.coneLength = 0;
  struct {
    const char* name;
    bool betaSyntax;
    bool useClippedBy;
    const char* tail;
  } cases[] = {
      {"brace clipped", false, true, "      }\n      clipped_by {\n      }\n   }\n"},
      {"end-keyword clipped", true, true,
       "      end_quadric\n      clipped_by\n      end_clip\n"
       "   end_object\n"},
      {"brace intersection", false, false, "         }\n      }\n   }\n"},
      {"end-keyword intersection", true, false,
       "         end_quadric\n      end_intersection\n   end_object\n"},
  };
  for (const auto& c : cases) {
    ConeRequest request = noStatsRequest(c.betaSyntax, c.useClippedBy);
    request.style.noBounds = true;
    const std::string text = declarationText(request, geometry);
    ASSERT_GE(text.size(), std::string(c.tail).size()) << c.name;
    EXPECT_EQ(text.substr(text.size() - std::string(c.tail).size()), c.tail) << c.name;
    // The tail shows only the end of the text; these searches cover all of it.
    EXPECT_EQ(text.find("plane"), std::string::npos) << c.name;
    EXPECT_EQ(text.find("translate"), std::string::npos) << c.name;
  }
}

TEST(DeclarationTest, NoBoundsEndsTheObjectAfterTheTranslation) {
  for (bool beta : {false, true}) {
    ConeRequest request = noStatsRequest(beta, false);
    request.style.noBounds = true;
    const std::string text = declarationText(request, lowFirstEnd());
    const std::string tail = std::string("      translate <0.0 -1.118033988749895 0.0>\n") +
                             (beta ? "   end_object\n" : "   }\n");
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << beta;
    // The searches make sure the block is gone everywhere, not merely moved away from the end.
    EXPECT_EQ(text.find("bounded_by"), std::string::npos) << beta;
    EXPECT_EQ(text.find("sphere"), std::string::npos) << beta;
  }
}

TEST(DeclarationTest, ObjectNameIsWrittenAsGiven) {
  ConeRequest request = noStatsRequest(false, false);
  // The name is full of printf conversions, so it has to be written as data. Used as a format, %s
  // and %n would read or write through arguments that were not passed.
  request.style.objectName = "cone %s %d %n 100%";
  const std::string text = declarationText(request, lowFirstEnd());
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "#declare cone %s %d %n 100% =\n");
}

TEST(DeclarationTest, StatisticsCommentsStandRightAfterTheObjectLine) {
  for (bool beta : {false, true}) {
    for (bool clipped : {false, true}) {
      ConeRequest request = noStatsRequest(beta, clipped);
      // The text without statistics is the reference: inserting the separately captured comments
      // must give the text with statistics exactly, so the switch may change nothing else. Both
      // sides need the same width of 3.
      const std::string withoutStats = declarationText(request, lowFirstEnd(), 3);
      request.style.noStats = false;
      const std::string withStats = declarationText(request, lowFirstEnd(), 3);
      const std::string comments = capturedText([&](std::FILE* out) {
        writeStatsComments(out, request.shape, request.wish, lowFirstEnd(), 3);
      });

      // The first "object" is the line after #declare, since the default name does not contain
      // that word. The position just past its line break is where the comments belong.
      const std::size_t afterObjectLine = withoutStats.find('\n', withoutStats.find("object")) + 1;
      std::string expected = withoutStats;
      expected.insert(afterObjectLine, comments);
      EXPECT_EQ(withStats, expected) << "beta " << beta << " clipped " << clipped;
    }
  }
}

}  // namespace
