#pragma once
// The copy and paste of a mechanical feature: the generic copy of a specification, with each copy made in a
// part kept by the part container's paste management, to be destroyed when the paste fails and cleaned
// when it ends.
//
// An extension of the late type "MechanicalFeature".

#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"

class QORMfCCP : public ObjectCCP_SPEC {
  QOR_CLASS(QORMfCCP);

 public:
  /// The generic update, the copy recorded for destruction before it and for clean-up after it (whatever the
  /// update answered) when it lives in a part rather than in a clipboard.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;

 protected:
  /// The paste management of the copy's container, null when the copy lies in a clipboard or in a container
  /// that keeps none.
  QORIPrtContCCPManagement_var PartManagement() const;
};

/// The copy and paste of a mechanical feature that, pasted as specification into a part, is aggregated where
/// the structure-editing rules put it from the paste target.
class QORMfCCPAggregate : public QORMfCCP {
 public:
  /// 0 without a feature or a format, in a clipboard, for a copy that has a father already or a format other
  /// than the container's own; otherwise the answer of the mechanical update, the copy being aggregated at
  /// the destination found from the first target. Raises "MfErrInvalidDestination" when none is found and
  /// "MfErrAggregation" when the aggregation fails.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;

 private:
  /// Aggregates the copy where the destination manager places it from the target (from the part's current
  /// feature when the target is empty).
  void AggregateAt(const QORISpecObject_var& copy, const QORISpecObject_var& target) const;
};

/// The copy and paste of mechanical elements and mechanical sets.
///
/// An extension of the late types "MechanicalElement" and "MechanicalSet".
class QORMfMechanicalElementCCP : public QORMfCCPAggregate {
  QOR_CLASS(QORMfMechanicalElementCCP);

 public:
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;
};
