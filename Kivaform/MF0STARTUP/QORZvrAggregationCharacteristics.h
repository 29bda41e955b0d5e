#pragma once
// The description of a father or a child that the aggregation rules test: what kind of body or set it is,
// and whether it is one of the part's special bodies or reference planes. Built on the stack for one rule
// call; each test consults the model at most once and each handle is fetched at most once.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"

class QORZvrAggregationCharacteristics {
 public:
  /// The filter of the set tests.
  enum Accessibility : int { Any = 0, PublicOnly = 1, PrivateOnly = 2 };

  explicit QORZvrAggregationCharacteristics(const QORBaseUnknown_var& object);
  ~QORZvrAggregationCharacteristics();
  QORZvrAggregationCharacteristics(const QORZvrAggregationCharacteristics&) = delete;
  QORZvrAggregationCharacteristics& operator=(const QORZvrAggregationCharacteristics&) = delete;

  const QORISpecObject_var& GetObject() const { return object_; }
  const QORBaseUnknown_var& GetUnknown() const { return unknown_; }
  QORIPrtContainer_var GetContainer();
  QORIPrtPart_var GetPart();
  QORISpecObject_var GetFather();

  int IsTheMainTool();
  int IsExternalReferences();
  int IsIsolatedExternalReferences();
  int IsARefPlane();
  int IsAMechanicalTool();
  int IsAMechanicalSet();
  int IsAGS(Accessibility accessibility);
  int IsAnOGS(Accessibility accessibility);
  int IsAnHybridBody(Accessibility accessibility);
  /// A hybrid body or an ordered geometrical set, public or private.
  int IsALinearTool();
  /// A geometrical set, public or private, or a body.
  int IsANonLinearTool();

 private:
  /// A tri-state flag: not yet known, or 0, or 1.
  using Flag = std::uint16_t;
  static constexpr Flag Unknown = 0xFFFF;

  template <class Compute>
  int Known(Flag& flag, Compute&& compute) {
    if (flag == Unknown) flag = compute() ? 1 : 0;
    return flag;
  }
  /// Whether the object is the body that `body` reads from the part.
  template <class Body>
  bool IsPartBody(Body&& body);
  bool IsKindOf(const char* type) const;
  void ReadGeometricalSet();
  void ReadHybridBody();
  int Filtered(Flag kind, Accessibility accessibility) const;

  QORBaseUnknown_var unknown_;
  QORISpecObject_var object_;
  QORIPrtContainer_var container_;
  QORIPrtPart_var part_;
  QORISpecObject_var father_;
  Flag mainTool_ = Unknown;
  Flag externalReferences_ = Unknown;
  Flag isolatedExternalReferences_ = Unknown;
  Flag public_ = Unknown;
  Flag geometricalSet_ = Unknown;
  Flag orderedGeometricalSet_ = Unknown;
  Flag mechanicalTool_ = Unknown;
  Flag hybridBody_ = Unknown;
  Flag refPlane_ = Unknown;
  Flag mechanicalSet_ = Unknown;
};
