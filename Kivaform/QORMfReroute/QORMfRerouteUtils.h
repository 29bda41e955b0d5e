#pragma once
// Utilities of the reroute: the process-wide request, raised by a reroute, that the feature being updated
// be updated once more, and the B-rep features that a feature impacts.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMfRerouteUtils {
 public:
  /// Moves the "Support" of the B-rep feature from what the old element stands on to what the new one does:
  /// 1 when done.
  static int RerouteSupport(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                            const QORBaseUnknown_var& newElement);
  /// The same, giving the support the B-rep feature had and the one it has now when it changed.
  static int InternalRerouteSupport(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                                    const QORBaseUnknown_var& newElement, QORISpecObject_var& oldSupport,
                                    QORISpecObject_var& newSupport);
  /// The label of a face of a prism or a split feature named by a profile and a name; `label` is left as it
  /// was for other features.
  static void BuildEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& profileName,
                             const QORUnicodeString& name, QORUnicodeString& label);
  /// Whether a B-rep feature changed its own selection or support during a build, so that the feature being
  /// updated must be updated once more.
  static unsigned char GetUpdateRequest();
  static void SetUpdateRequest(unsigned char request);
  /// The features whose sub-elements stand for the feature, and the two lists of objects to reroute that
  /// lean on them (mode 0 sorts them for a replace).
  static HRESULT GetAllFeatureBrepImpacted(int mode, const QORISpecObject_var& feature,
                                           QORListValQORISpecObject_var& specs, QORListValQORBaseUnknown_var& first,
                                           QORListValQORBaseUnknown_var& second);
  /// The feature and the initial features of its scope's nodes.
  static void AnalyseSubElem(const QORISpecObject_var& feature, QORListValQORISpecObject_var& specs);
  /// Appends the B-rep features that the feature impacts and that may be rerouted for it, each once.
  static void BRepListAnalyseImpact(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& impacted);
  /// The B-rep features and other users impacted by each of the features, in order.
  static void BRepListAnalyseImpactSpecsList(const QORListValQORISpecObject_var& specs,
                                             QORListValQORBaseUnknown_var& impacted);
  /// Narrows the impacted list for a replace of the feature.
  static HRESULT BrepFtrFiltering(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& impacted);
  /// Narrows the impacted list to the B-rep features that a replace of the feature must reroute; `mode`
  /// chooses how.
  static void BRepListCheck(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& impacted, int mode);
  /// Keeps in the list the B-rep features that the feature impacts, moves to `undecided` those it may not,
  /// and appends to `specs` the visible features reached through the fathers of those kept.
  static HRESULT IsFBImpactedByFeature(const QORISpecObject_var& feature, int mode, QORListValQORBaseUnknown_var& list,
                                       QORListValQORISpecObject_var& specs, QORListValQORBaseUnknown_var& undecided);
  /// Appends to `out` the candidates standing under the specs whose selection the B-rep feature's selection
  /// impacts; S_OK when `out` is not empty.
  static HRESULT GetFeatureBrepImpactedByFeatureBrep(const QORIMfBRep_var& brep, QORListValQORISpecObject_var* specs,
                                                     QORListValQORBaseUnknown_var* candidates,
                                                     QORListValQORBaseUnknown_var* out);
  /// The position of the feature, or of its nearest ancestor, in the list; 0 when none is there.
  static int IsAFatherInList(const QORISpecObject_var& feature, const QORListValQORISpecObject_var* list);
  /// Appends the intersection edges that hold the edge B-rep features of the list, each once.
  static HRESULT AddFatherIntersEdgeIfNeeded(QORListValQORBaseUnknown_var& impacted);
  /// The features of the part, other than B-rep features, that carry a naming bridge, when the part's graph
  /// has bridges to reroute.
  static HRESULT GetAllNoBRepFeatWithBridgeInPart(const QORISpecObject_var& feature,
                                                  QORListValQORISpecObject_var& carriers);
  /// The specific elements of the feature's part.
  static HRESULT GetAllSpecificElement(const QORISpecObject_var& feature, QORListValQORISpecObject_var& specifics);
  /// Drops the impacted B-rep features that take no reroute and moves to `second` those rerouted on their
  /// own; `parallel` follows `first`.
  static void SortBRepFtrForReplace(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& first,
                                    QORListValQORBaseUnknown_var& second, QORRawCollint& parallel);
  /// The same with no list following `first`.
  static void SortBRepFtrForReplace(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& first,
                                    QORListValQORBaseUnknown_var& second);
  /// Sets `equivalent` when two selections designate the same element.
  static HRESULT IsEquivalentSelectionForFindValidSelection(const QORBaseUnknown_var& first,
                                                            const QORBaseUnknown_var& second,
                                                            unsigned char& equivalent);
};
