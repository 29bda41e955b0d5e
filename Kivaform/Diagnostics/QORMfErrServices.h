#pragma once
// Makes the errors of geometry that leaves its allowed box. Each operation releases the error that
// `out` held and puts a new QORMfErrImportCreation there, whose only message parameter is the
// catalog's sentence; `out` stays empty when the error cannot be made.

#include "Host/Runtime/QORError.h"

class QORMfErrServices {
 public:
  static void CreateError_GeometryIsOutOfBoundingBox(QORError_var& out);
  static void CreateError_GeometryIsOutOfDesignRange(QORError_var& out);
  static void CreateError_SolidVolumeNotAllowedWithBoundingBox(QORError_var& out);
};
