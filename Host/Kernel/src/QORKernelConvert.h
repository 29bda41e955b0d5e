/*
 * Carries points, vectors, directions and transformations between the host's types and the `gp`
 * types, coordinate by coordinate, with no change of unit and no rounding. Matrices and
 * translations are read from the host by reference and written into a fresh `gp` value. A
 * transformation has two ways across: the general one keeps any twelve coefficients, the rigid one
 * gives the `gp_Trsf` that most of the kernel's algorithms take.
 */
#pragma once
// Conversions between the host's values and Open CASCADE's.

#include <gp_Dir.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Math/QORMathTransformation.h"

inline gp_Pnt QORToPnt(const QORMathPoint& point) { return {point.GetX(), point.GetY(), point.GetZ()}; }
inline gp_Vec QORToVec(const QORMathVector& vector) { return {vector.GetX(), vector.GetY(), vector.GetZ()}; }
// `gp_Dir` normalises what it is given and throws a `Standard_Failure` for a vector of almost no
// length, so this call can fail where the point and vector conversions cannot.
inline gp_Dir QORToDir(const QORMathDirection& direction) {
  return {direction.GetX(), direction.GetY(), direction.GetZ()};
}
inline QORMathPoint QORFromPnt(const gp_Pnt& point) { return {point.X(), point.Y(), point.Z()}; }
inline QORMathVector QORFromVec(const gp_Vec& vector) { return {vector.X(), vector.Y(), vector.Z()}; }
inline QORMathVector QORFromDir(const gp_Dir& direction) { return {direction.X(), direction.Y(), direction.Z()}; }

/// The general transformation of the twelve coefficients.
inline gp_GTrsf QORToGTrsf(const QORMathTransformation& transformation) {
  gp_GTrsf result;
  const QORMath3x3Matrix& matrix = transformation.GetMatrix();
  // `SetValue` counts rows and columns from 1, as `GetCoef` does here; column 4, filled below, is
  // the translation.
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) result.SetValue(row, column, matrix.GetCoef(row, column));
  const QORMathVector& translation = transformation.GetVectorTranslation();
  result.SetValue(1, 4, translation.GetX());
  result.SetValue(2, 4, translation.GetY());
  result.SetValue(3, 4, translation.GetZ());
  return result;
}

/// The rigid transformation, for transformations that keep lengths and angles.
inline gp_Trsf QORToTrsf(const QORMathTransformation& transformation) {
  gp_Trsf result;
  const QORMath3x3Matrix& m = transformation.GetMatrix();
  const QORMathVector& t = transformation.GetVectorTranslation();
  // The coefficients go in row by row, each row closed by its part of the translation. `SetValues`
  // takes a scale out of the determinant (8 gives 2) and makes the rest orthogonal, so a shear
  // would be altered silently, and a singular matrix throws.
  result.SetValues(m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3), t.GetX(), m.GetCoef(2, 1), m.GetCoef(2, 2),
                   m.GetCoef(2, 3), t.GetY(), m.GetCoef(3, 1), m.GetCoef(3, 2), m.GetCoef(3, 3), t.GetZ());
  return result;
}
