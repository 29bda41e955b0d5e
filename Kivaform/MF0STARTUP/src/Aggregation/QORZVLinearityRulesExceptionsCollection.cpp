// The exceptions to the aggregation rules: the child types a father keeps against its rules, checked by
// kind of child and by whether the father holds external references.

#include "Kivaform/MF0STARTUP/QORZVLinearityRulesExceptionsCollection.h"

#include <string>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"

namespace {

/// How the father takes part in an exception of a type.
enum class FatherRole { Counts, Ignored, SketchRule };

struct ExceptionType {
  const char* type;
  FatherRole father;
};

// Filled once at library load; the order is the order of the checks, and the position of a type whose father
// counts gives its breadcrumb when the father is missing.
const ExceptionType kExceptionTypes[] = {
    {"WFS2DViewSection", FatherRole::Counts},
    {"WFS2DViewSectionGroup", FatherRole::Counts},
    {"WFSMultiSel", FatherRole::Counts},
    {"WFSPointsRepetition", FatherRole::Counts},
    {"WFSGridSet", FatherRole::Counts},
    {"PRTSketch", FatherRole::SketchRule},
    {"EdgeFillet", FatherRole::Ignored},
    {"AutoDraft", FatherRole::Ignored},
    {"AutoFillet", FatherRole::Ignored},
    {"WFSTransfo", FatherRole::Ignored},
    {"WFSLoft", FatherRole::Ignored},
    {"WFSTweakFace", FatherRole::Ignored},
    {"QORTWB_RectPattern", FatherRole::Ignored},
    {"QORTWB_CircPattern", FatherRole::Ignored},
    {"2DDatum", FatherRole::Ignored},
    {"RwoBnsSweep", FatherRole::Ignored},
    {"VDQMoRefPlane", FatherRole::Ignored},
    {"VDQMoRefAxis", FatherRole::Ignored},
    {"VDQMoOriginFeature", FatherRole::Ignored},
};

constexpr const char* kTrace = "TRACES_ZVR_AGGRULES";
constexpr const char* kTraceTail =
    " : on force le OK      [[[ QORZVLinearityRulesExceptionsCollection::CheckRules  ]]]";

bool Enforced(const char* type) {
  return QORGetEnv(("CHECK_" + std::string(type) + "_For_QORIZviAggregationRules").c_str()) != nullptr;
}

}  // namespace

QORZVLinearityRulesExceptionsCollection::QORZVLinearityRulesExceptionsCollection(const QORISpecObject_var& child,
                                                                                 const QORISpecObject_var& father)
    : child_(ImplementationOf(child)), father_(ImplementationOf(father)) {}

QORZVLinearityRulesExceptionsCollection::~QORZVLinearityRulesExceptionsCollection() = default;

HRESULT QORZVLinearityRulesExceptionsCollection::CheckRules(unsigned char& isException) {
  constexpr QORTrail trail{"QORZVLinearityRulesExceptionsCollection::CheckRules"};
  isException = 0;
  if (!child_) return trail.Fail(100);
  int position = 0;
  for (const ExceptionType& entry : kExceptionTypes) {
    const int index = position++;
    if (Enforced(entry.type)) continue;
    bool excepted = false;
    switch (entry.father) {
      case FatherRole::SketchRule:
        if (FatherHoldsExternalReferences() && ChildIsAKindOf(entry.type)) {
          isException = 1;
          ZvrTraceObject::Trace(kTrace, "%s",
                                " On ignore les PRTSketch sous les ExternalReferences our les "
                                "IsolatedExternalReferences : on force le OK      [[[ "
                                "QORZVLinearityRulesExceptionsCollection::CheckRules  ]]]");
        }
        continue;
      case FatherRole::Counts: {
        if (!father_) return trail.Fail(index + 300);
        int fatherIsOne = 0;
        if (FAILED(CheckException(father_, QORUnicodeString(entry.type), fatherIsOne))) return E_FAIL;
        excepted = ChildIsAKindOf(entry.type) || fatherIsOne == 1;
        break;
      }
      case FatherRole::Ignored:
        excepted = ChildIsAKindOf(entry.type);
        break;
    }
    if (!excepted) continue;
    isException = 1;
    ZvrTraceObject::Trace(kTrace, "%s%s%s", " On ignore les ", entry.type, kTraceTail);
  }
  return S_OK;
}

HRESULT QORZVLinearityRulesExceptionsCollection::CheckException(const QORBaseUnknown_var& object, QORUnicodeString type,
                                                                int& status) {
  constexpr QORTrail trail{"QORZVLinearityRulesExceptionsCollection::CheckException"};
  status = 0;
  if (!object) return trail.Fail(100);
  status = object->IsAKindOf(type.ConvertToChar().c_str()) ? 1 : 0;
  return S_OK;
}

bool QORZVLinearityRulesExceptionsCollection::ChildIsAKindOf(const char* type) const {
  return child_ && child_->IsAKindOf(type);
}

bool QORZVLinearityRulesExceptionsCollection::FatherHoldsExternalReferences() const {
  if (!father_) return false;
  QORZvrAggregationCharacteristics father(father_);
  return father.IsExternalReferences() || father.IsIsolatedExternalReferences();
}
