#pragma once
// One-line descriptions of objects and lists of objects on the kernel's text output, and a look at a
// feature found by its number, for use from a debugger or a test program.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORString.h"

class QORMechUsefulTools {
 public:
  QORMechUsefulTools() = delete;

  /// One object line; the mode is not used.
  static void DumpMyObjectPointeur(QORBaseUnknown* object, const QORUnicodeString& title, int mode);
  static void DumpMyObjectHandler(const QORBaseUnknown_var& object, const QORUnicodeString& title, int mode);
  /// A heading (when the title is not empty) and one line per element.
  static void DumpMyList(const QORListValQORBaseUnknown_var& list, const QORUnicodeString& title, int mode);
  static void DumpMyList(const QORListValQORISpecObject_var& list, const QORUnicodeString& title, int mode);
  static void DumpMyList(const QORListValQORIZviMechanicalFeature_var& list, const QORUnicodeString& title, int mode);
  /// Finds the feature of that number in the naming context of `helpForFind`'s container, describes it and
  /// tests its reference count; `found` receives it when given.
  static void WhatAboutThisFeature(const QORBaseUnknown_var& helpForFind, unsigned int featureNumber,
                                   const QORUnicodeString& title, QORBaseUnknown_var* found, int releaseOnly);
};
