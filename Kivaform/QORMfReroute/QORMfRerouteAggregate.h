#pragma once
// The aggregate analysis behind the replace boxes: the selectors of the elements that point at a replaced
// feature cut into basic B-rep accesses with roles, and the pointed and pointing boxes made of them.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Selectors of the reroute tables, each in a handle; those taken from an owner go back to it through its
/// DeleteSelector, one by one.
using QORListPtrQORReportSelect = QORList<QORHandle<QORReportSelect>>;

class QORBrpScope;
class QORSysSimpleHashTable;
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
  /// The selector table of the pointing elements: each one's selector, shared between owners of one vertex
  /// or one connector selection.
  static HRESULT GetSelectorsImpactedByFeatureBReps(const QORListValQORBaseUnknown_var& pointing,
                                                    QORListValQORBaseUnknown_var& owners,
                                                    QORListPtrQORReportSelect& selectors,
                                                    QORRawCollint& ownerSelectorIndex);
  /// Adds to the selector table the selectors of the B-rep features that point at named sub-elements of
  /// specific elements related to the impacted features.
  static HRESULT SpecificElementListAnalysis(const QORISpecObject_var& replacedFeature,
                                             const QORListValQORISpecObject_var& impactedFeatures,
                                             QORListValQORBaseUnknown_var& owners, QORListPtrQORReportSelect& selectors,
                                             QORRawCollint& ownerSelectorIndex);
  /// The pairs of B-rep features and face selectors that one feature related to a specific element gives.
  static HRESULT SpecificElementAnalysis(const QORISpecObject_var& feature, QORSysSimpleHashTable& featureSet,
                                         QORListValQORBaseUnknown_var& owners, QORListPtrQORReportSelect& selectors);
  /// The basic selectors of the bridges of the part's carriers on which the feature has an impact, each with
  /// its carrier.
  static HRESULT AddBridgeFeatureSelectors(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& owners,
                                           QORListPtrQORReportSelect& selectors);
  /// @name The cutting of the table's selectors into basic selectors with roles and origin groups; the
  /// second keeps only a selector's neighbours in the list of those found
  ///@{
  static HRESULT NewFindBasicSelectors1(int labelAndSupport, const QORISpecObject_var& replacedFeature,
                                        const QORListValQORISpecObject_var& impactedFeatures,
                                        const QORListPtrQORReportSelect& selectors,
                                        const QORListValQORBaseUnknown_var& owners,
                                        const QORRawCollint& ownerSelectorIndex, QORList<QORReportSelect_var>& basics,
                                        QORListValQORUnicodeString& roles, QORRawCollint& groupValues,
                                        QORRawCollint& groupStarts, QORRawCollint& impactedIndex,
                                        const QORRawCollint& labelOnlyFlags);
  static HRESULT NewFindBasicSelectors2(int labelAndSupport, const QORISpecObject_var& replacedFeature,
                                        const QORListValQORISpecObject_var& impactedFeatures,
                                        const QORListPtrQORReportSelect& selectors,
                                        const QORListValQORBaseUnknown_var& owners,
                                        const QORRawCollint& ownerSelectorIndex, QORList<QORReportSelect_var>& basics,
                                        QORListValQORUnicodeString& roles, QORRawCollint& groupValues,
                                        QORRawCollint& groupStarts, QORRawCollint& impactedIndex,
                                        const QORRawCollint& labelOnlyFlags);
  ///@}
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
