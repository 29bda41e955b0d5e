#pragma once
// The reroute of the publications that point at a replaced element: the connector of a publication is made
// to point at an access built from its selector rerouted through the replaced elements.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMfRerouteForPublication {
 public:
  QORMfRerouteForPublication() = delete;

  /// Reroutes the connector's publications for the triples of role "label", and of the connector's own
  /// "labelNSupport", which moves label and support at once; one result per triple of the
  /// selector pass. The connector is re-pointed only once every such triple gave a rerouted selector.
  static HRESULT ReplacePacketForPublication(const QORIConnector_var& connector,
                                             const QORListValQORUnicodeString& roles,
                                             const QORListValQORBaseUnknown_var& olds,
                                             const QORListValQORBaseUnknown_var& news, QORRawCollint& results,
                                             QORListValQORUnicodeString& messages);
  /// The features through which the old element, the new element and the access were selected; changes
  /// nothing. E_FAIL when one is missing or the access was selected through the old element's feature.
  static HRESULT InternalRerouteSupportConnector(const QORIBRepAccess_var& access, const QORBaseUnknown_var& oldElement,
                                                 const QORBaseUnknown_var& newElement, QORISpecObject_var& oldFeature,
                                                 QORISpecObject_var& newFeature, QORISpecObject_var& currentFeature);
  /// The current selector with what the old access names rewritten into what the new one names, in
  /// `rerouted` (empty when nothing came out; left as it was when the elements are no accesses). 1 once
  /// tried, 0 when the elements are no accesses.
  static int RerouteSelector(int unused, QORListValQORISpecObject_var* specificElements,
                             const QORReportSelect_var& current, const QORBaseUnknown_var& oldElement,
                             const QORBaseUnknown_var& newElement, QORReportSelect_var& rerouted);
  /// The publications whose connector points at an access that one of the specs impacts.
  static HRESULT PublicationListAnalyseImpactSpecsList(const QORListValQORISpecObject_var& specs,
                                                       QORListValQORBaseUnknown_var& publications);
};
