#pragma once
// The aggregate analysis behind the replace boxes: the selectors of the elements that point at a replaced
// feature cut into basic B-rep accesses with roles, and the pointed and pointing boxes made of them.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORReportSelect;

class QORMfRerouteAggregate {
 public:
  QORMfRerouteAggregate() = delete;

  /// @name Grouped index lists: group g (from 1) runs from `starts[g]` of `values` up to the next start, the
  /// last group to the end of `values`.
  ///@{
  /// -1 when the group is not there.
  static int GroupSize(const QORRawCollint& values, const QORRawCollint& starts, int group);
  /// -1 when the group or the position in it is not there.
  static int GroupValue(const QORRawCollint& values, const QORRawCollint& starts, int group, int position);
  /// Puts the value first in the group, or in a new last group for `group` one past the last; 0 when
  /// refused, else 1.
  static int GroupInsert(QORRawCollint& values, QORRawCollint& starts, int group, int value);
  static int GroupRemoveValue(QORRawCollint& values, QORRawCollint& starts, int group, int position);
  static int GroupRemove(QORRawCollint& values, QORRawCollint& starts, int group);
  ///@}

  /// The access of the first cell the selector resolves to in the scope; null when there is none.
  static QORIBRepAccess_var ResolveSelectorInScope(QORReportSelect* selector, QORBrpScope* scope);
  /// The access of the replaced feature that the basic selector names, resolved in the scope (the replaced
  /// feature's own when null).
  static void ResolveBasicSelector(const QORISpecObject_var& replacedFeature, QORBrpScope* scope,
                                   QORReportSelect* selector, QORIBRepAccess_var& access);

  /// The basic accesses and their roles that the pointing elements' selectors are made of on the replaced
  /// feature, with the groups that tie each access back to the pointing elements it stands for.
  static HRESULT FindBasicBRepAccess(int labelAndSupport, int withSpecificElements,
                                     const QORISpecObject_var& replacedFeature,
                                     const QORListValQORISpecObject_var& impactedFeatures,
                                     QORListValQORBaseUnknown_var& pointingElements,
                                     QORListValQORBaseUnknown_var& accesses, QORListValQORUnicodeString& roles,
                                     QORRawCollint& ownerSelectorIndex, QORRawCollint& groupValues,
                                     QORRawCollint& groupStarts, QORRawCollint& labelOnlyFlags);
  /// Merges accesses that designate one element under one role; each access's count of the others it is
  /// included in goes to `inclusionCounts`.
  static void RemoveBRepAccessDuplicates(QORListValQORBaseUnknown_var& accesses, QORListValQORUnicodeString& roles,
                                         QORRawCollint& groupValues, QORRawCollint& groupStarts,
                                         QORRawCollint& inclusionCounts);
  /// The pointed box of the access, made or found, linked with the pointing boxes of group `m`.
  static void AssociatePointedBox(const QORIBRepAccess_var& access, const QORUnicodeString& role, int m,
                                  const QORListValQORBaseUnknown_var& pointingBoxes, QORRawCollint& groupValues,
                                  QORRawCollint& groupStarts, const QORRawCollint& ownerSelectorIndex,
                                  QORListValQORBaseUnknown_var& knownAccesses,
                                  QORListValQORBaseUnknown_var& pointedBoxes);
  /// Pointed boxes for the B-rep features the selector analysis did not cover.
  static void MakeAssociatedPointedBoxForReplace(const QORISpecObject_var& replacedFeature,
                                                 const QORListValQORBaseUnknown_var& featureBReps,
                                                 QORListValQORBaseUnknown_var& pointedBoxes);
};
