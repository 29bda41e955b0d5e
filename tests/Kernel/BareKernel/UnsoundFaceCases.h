#pragma once
// Faces built by hand, each unsound in one way beside a sound twin that differs from it in that way alone: the
// kernel's analysis, which a dressing hands a face to, refuses the first and passes the second; the plain check
// leaves the first to that analysis and vouches for the second.

#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <TopoDS_Face.hxx>

#include <cstddef>
#include <functional>

#include "Host/Kernel/src/QORPlainFaceCheck.h"

struct UnsoundFaceCase {
  const char* what;
  std::function<TopoDS_Face()> unsound, sound;
};

template <std::size_t N>
void ExpectEachLeftToTheKernelsAnalysis(const UnsoundFaceCase (&cases)[N]) {
  for (const UnsoundFaceCase& face : cases) {
    SCOPED_TRACE(face.what);
    const TopoDS_Face unsound = face.unsound(), sound = face.sound();
    EXPECT_FALSE(BRepCheck_Analyzer(unsound).IsValid());
    EXPECT_FALSE(QORPlainlySoundFace(unsound));
    EXPECT_TRUE(BRepCheck_Analyzer(sound).IsValid());
    EXPECT_TRUE(QORPlainlySoundFace(sound));
  }
}
