#pragma once
// Declares the modeler's knowledge functions: the measures "smartVolume", "smartWetarea", "length" and
// "area", the structure queries "ListParents" and "GetSubElements", and the event "BeforeUpdate"; and
// computes them. The knowledge platform makes it through the late type "QORZvKBwareFunctions".

#include "Host/Knowledge/QORIAddLibrary.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvKBwareFunctions : public QORIAddLibrary {
  QOR_CLASS(QORZvKBwareFunctions);

 public:
  static constexpr const char* kPackage = "QORPackageKivaformFunctions";

  void Add() override;

  // The evaluators.
  static void SmartVolume(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                          const QORKnqEvalContext& context);
  static void SmartWetArea(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                           const QORKnqEvalContext& context);
  static void ListParents(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                          const QORKnqEvalContext& context);
  static void GetSubElements(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                             const QORKnqEvalContext& context);
  static void EdgeLength(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                         const QORKnqEvalContext& context);
  static void FaceArea(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                       const QORKnqEvalContext& context);

 private:
  /// Declares the functions that take solids and geometric features; false when "GetSubElements" could not
  /// be, which ends the declaration.
  static bool DeclareFeatureFunctions(QORITypeDictionary& dictionary);
  static void DeclareCellMeasures(QORITypeDictionary& dictionary);
  static void DeclareEvents(QORITypeDictionary& dictionary);
};
